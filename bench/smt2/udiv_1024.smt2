(set-logic QF_BV)
(declare-fun x () (_ BitVec 1024)) (declare-fun a () (_ BitVec 1024)) (declare-fun b () (_ BitVec 1024))
(assert (not (= x (bvudiv a b))))
(check-sat)
